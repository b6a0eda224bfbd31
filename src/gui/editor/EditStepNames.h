/*
 * Each constant pairs an English step name with its Turkish text, and the main window picks the
 * one for the current language. The main window passes one to RecordEdit after each change, for
 * example kCutLines after removing lines and kCommunicationSpeed after a speed choice, so the Undo
 * and Redo items can name that step.
 */
#pragma once
// What the Undo and Redo items call the main window's edits.

#include "lang/Language.h"

namespace kt7::step {

inline constexpr BilingualText kSetContact{"Set Contact", "Kontak Yerleştir"};
inline constexpr BilingualText kContactType{"Contact Type", "Kontak Tipi"};
inline constexpr BilingualText kDeleteContact{"Delete Contact", "Kontak Sil"};
inline constexpr BilingualText kSetCoil{"Set Coil", "Çıkış Yerleştir"};
inline constexpr BilingualText kCoilType{"Coil Type", "Çıkış Tipi"};
inline constexpr BilingualText kDeleteCoil{"Delete Coil", "Çıkış Sil"};
inline constexpr BilingualText kSetLink{"Set Link", "Bağlantı Yerleştir"};
inline constexpr BilingualText kDrawWire{"Draw Wire", "Bağlantı Çiz"};
inline constexpr BilingualText kDelete{"Delete", "Sil"};
inline constexpr BilingualText kInsertLine{"Insert Line", "Satır Ekle"};
inline constexpr BilingualText kDeleteLine{"Delete Line", "Satır Sil"};
inline constexpr BilingualText kLineComment{"Line Comment", "Satır Açıklaması"};
inline constexpr BilingualText kCutLines{"Cut Lines", "Satırları Kes"};
inline constexpr BilingualText kPasteLines{"Paste Lines", "Satırları Yapıştır"};
inline constexpr BilingualText kReplaceOperand{"Replace Operand", "Operand Değiştir"};
inline constexpr BilingualText kDiagramSymbols{"Diagram Symbols", "Diagram Sembolleri"};
inline constexpr BilingualText kCommunicationPort{"Communication Port", "Haberleşme Port'u"};
inline constexpr BilingualText kCommunicationSpeed{"Communication Speed", "Haberleşme Hızı"};

}  // namespace kt7::step

# Two entry points: `make run` starts the editor, `make test` runs every test.
# Both install missing Debian packages first, so a fresh machine needs nothing else.
# `make install` puts the programs, the menu entry, the project file type and the manual page
# under PREFIX (/usr/local), inside DESTDIR when given.
# `make test` also runs the tests in a sanitizer build and every fuzz target for a minute;
# `make fuzz FUZZ_SECONDS=1800` fuzzes longer.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

APT_PACKAGES := build-essential cmake ninja-build pkg-config \
	qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6serialport6 qt6-translations-l10n libgl-dev \
	libgtest-dev libgmock-dev googletest libbenchmark-dev libgraphviz-dev xvfb xauth \
	poppler-utils fonts-liberation clang libclang-rt-14-dev nlohmann-json3-dev desktop-file-utils

# Second and third trees: address and undefined-behaviour sanitizers over the core, command-line
# and GUI tests; libFuzzer targets over the core (clang).
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := project_file simulation_script frame_decoder download_conversation table_value
# Any sanitizer report fails the test that caused it. Leaks are not checked here: the window
# toolkit and its font libraries keep memory until exit; the fuzz targets check the core's leaks.
SANITIZER_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all deps configure build run install test sanitize-test fuzz bench clean format

all: build

deps:
	@missing=""; for p in $(APT_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
		$$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); \
	fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/gui/kt7-editor

# Straight onto this system (no DESTDIR), the desktop learns the new file type and menu entry.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"
	@if [ -z "$(DESTDIR)" ]; then \
		! command -v update-mime-database >/dev/null || update-mime-database "$(PREFIX)/share/mime"; \
		! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications"; \
	fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) sanitize-test
	$(MAKE) fuzz

sanitize-test: deps
	@if [ ! -f $(ASAN_DIR)/build.ninja ]; then \
		cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKT7_SANITIZE=ON \
			-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE; \
	fi
	$(SANITIZER_ENV) cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Seeds come from our own code (kt7-fuzz-seeds); what the fuzzers add stays in the build tree.
fuzz: deps
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
		cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKT7_FUZZ=ON \
			-DCMAKE_CXX_COMPILER=clang++; \
	fi
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	$(FUZZ_DIR)/fuzz/kt7-fuzz-seeds $(FUZZ_DIR)/seeds
	@for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target $(FUZZ_DIR)/findings; \
		echo "fuzzing $$target for $(FUZZ_SECONDS) s"; \
		$(FUZZ_DIR)/fuzz/fuzz_$$target $(FUZZ_DIR)/corpus/$$target $(FUZZ_DIR)/seeds/$$target \
			-max_total_time=$(FUZZ_SECONDS) -timeout=30 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_DIR)/findings/$$target- 2>$(FUZZ_DIR)/fuzz_$$target.log; \
		status=$$?; grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" \
			$(FUZZ_DIR)/fuzz_$$target.log; \
		if [ $$status -ne 0 ]; then tail -n 60 $(FUZZ_DIR)/fuzz_$$target.log; exit 1; fi; \
	done

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x $$b ] && $$b; done

format:
	find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)

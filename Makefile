# The two commands of the README. Build output lives in build/.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test unit-tests sanitized-tests fuzz-tests build package deps clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The Debian package build/tolvan_<version>_<arch>.deb; install it with
# sudo apt install ./build/tolvan_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

run: build
	$(BUILD_DIR)/tolvan $(BUILD_DIR)/data/anglicko-cesky.tvd

# Every test: the whole suite, the engine and CLI tests again under AddressSanitizer with
# UBSan and under ThreadSanitizer, and a minute of each fuzz target.
test: unit-tests sanitized-tests fuzz-tests

unit-tests: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

sanitized-tests: deps
	scripts/sanitized-tests address
	scripts/sanitized-tests thread

fuzz-tests: deps
	scripts/fuzz all 60

clean:
	rm -rf $(BUILD_DIR)

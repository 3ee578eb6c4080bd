# The way in: `make play` starts the game, `make test` runs every test.
BUILD_DIR ?= build
PRESET    ?= default
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build play test bench asan install format clean

all: build

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD_DIR)/$(PRESET)/app/lockdown-patrol $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@$(BUILD_DIR)/release/bench/benchmarks --benchmark_out=$(BUILD_DIR)/release/bench-results.json --benchmark_out_format=json $(BENCH_ARGS)

# The game and its content under $(PREFIX): bin/lockdown-patrol, share/lockdown-patrol/assets.
PREFIX ?= /usr/local
install: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target lockdown-patrol
	@cmake --install $(BUILD_DIR)/release --prefix $(PREFIX)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

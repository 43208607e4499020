import { availableParallelism } from "node:os";

import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

import { iconSet } from "./build/iconSet.ts";

export default defineConfig({
  plugins: [react(), iconSet()],
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}", "build/**/*.test.ts"],
    restoreMocks: true,
    setupFiles: ["src/test/setup.ts"],
    // Component tests drive real React trees; on a busy two-core machine 5 s is not enough.
    testTimeout: 20000,
    // The suite runs on its own (see CMakeLists.txt), so it takes every core; by default one
    // would be left free, which on two cores halves its speed.
    maxWorkers: availableParallelism(),
  },
});

import { availableParallelism } from "node:os";

import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

import { iconSet } from "./build/iconSet.ts";
import { sourceAlias } from "./build/sourceAlias.ts";

export default defineConfig({
  plugins: [react(), iconSet()],
  resolve: { alias: sourceAlias },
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
    // Each file still gets a fresh context, module graph and DOM, but a worker loads jsdom once
    // instead of once per file: that load was most of the suite's processor time.
    pool: "vmThreads",
    deps: {
      // Inside a VM context the router's CommonJS entry would require its ES module build, which
      // Node's sandbox cannot load; bundled ahead of time it loads as one ES module.
      optimizer: { client: { enabled: true, include: ["react-router-dom", "react-router"] } },
    },
  },
});

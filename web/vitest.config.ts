import { availableParallelism } from "node:os";

import { defaultClientConditions } from "vite";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

import { iconSet } from "./build/iconSet.ts";
import { sourceAlias } from "./build/sourceAlias.ts";

export default defineConfig({
  plugins: [react(), iconSet()],
  // "module-sync" picks the ES build of packages (the router) whose Node entry is CommonJS.
  // The chart library's package names only its CommonJS build, which cannot load its ES-only
  // dependencies here; its ES build can.
  // The DOCX reader's Node build reads files where its browser build, the page's, reads bytes.
  resolve: {
    alias: { ...sourceAlias, recharts: "recharts/es6/index.js", mammoth: "mammoth/mammoth.browser.js" },
    conditions: ["module-sync", ...defaultClientConditions],
  },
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
    // VM contexts leak, so a worker is replaced once its heap passes this. The default share of
    // the machine's memory per worker is far above a worker's own heap limit on a machine with
    // few cores, where one worker then runs out of heap mid-suite and the run dies with it.
    vmMemoryLimit: "1GB",
    // An external ES module that imports React is linked by Node's VM module support, which fails
    // now and then ("request for 'react' is not in cache") when several such modules link at once;
    // inlined, they run through Vite instead, and React itself stays one external CommonJS module.
    // A new dependency whose ES build imports React belongs in this list.
    server: {
      deps: {
        inline: [
          /react-router/,
          /@floating-ui/,
          /lucide-react/,
          /radix-ui/,
          /motion/,
          /@tanstack/,
          /sonner/,
          /vaul/,
          /cmdk/,
          /@dnd-kit/,
          /react-day-picker/,
          /react-resizable-panels/,
          /react-easy-crop/,
          /@paper-design/,
          /input-otp/,
          /embla-carousel/,
          /react-hook-form/,
          /recharts/,
          /@reduxjs\/toolkit/,
          /react-redux/,
        ],
      },
    },
  },
});

// Builds the desktop file fixture (the page's own modules, see fixtures/files/entry.tsx) into one
// script that a test runs inside the shell's page.
import path from "node:path";

import { importFromWeb, webRoot } from "../web/support/webPackages.mjs";

export async function buildFilesFixture() {
  const vite = await importFromWeb("vite/dist/node/index.js");
  const { default: react } = await importFromWeb("@vitejs/plugin-react/dist/index.js");
  const [result] = await vite.build({
    root: path.join(import.meta.dirname, "fixtures/files"),
    configFile: false,
    logLevel: "error",
    plugins: [react()],
    define: { "process.env.NODE_ENV": JSON.stringify("production") },
    // The fixture lives outside the page's folder; its packages are the page's own.
    resolve: {
      alias: [{ find: /^(react|react-dom|@tanstack\/react-query|sonner)(\/.*)?$/, replacement: `${webRoot}/node_modules/$1$2` }],
    },
    build: {
      write: false,
      minify: false,
      lib: { entry: "entry.tsx", formats: ["iife"], name: "reelmarkFilesFixtureBundle", fileName: "fixture" },
    },
  });
  return result.output[0].code;
}

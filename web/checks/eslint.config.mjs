// ESLint for the page (web/src), the end-to-end tests (e2e/) and the canvas sync service (sync/,
// canvas-records/). Run from web/: `npm run lint`.
// Only rules that find mistakes; the formatting is Prettier's (.prettierrc.json at the root).
// Patterns are relative to the repository's root, where the lint script runs ESLint.
import js from "@eslint/js";
import { defineConfig, globalIgnores } from "eslint/config";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

export default defineConfig(
  // Installed packages and builds (the design-system fixture builds into e2e/design-system/dist).
  globalIgnores(["**/node_modules/", "**/dist/"]),
  {
    files: ["web/src/**/*.{ts,tsx}", "e2e/**/*.{mjs,ts,tsx}", "sync/**/*.mjs", "canvas-records/*.{mjs,ts}"],
    extends: [js.configs.recommended, tseslint.configs.recommended],
    plugins: { "react-hooks": reactHooks },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      // The two classic hook rules only; the plugin's React Compiler rules are left out.
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "error",
      // A leading underscore marks a name kept on purpose (a parameter a signature needs, a key
      // dropped by a rest pattern), as with TypeScript's own unused checks.
      "@typescript-eslint/no-unused-vars": [
        "error",
        {
          argsIgnorePattern: "^_",
          varsIgnorePattern: "^_",
          caughtErrorsIgnorePattern: "^_",
          destructuredArrayIgnorePattern: "^_",
        },
      ],
      // Control characters in patterns here are deliberate: addresses and file names are checked
      // for them, since browsers drop tabs and line breaks inside addresses.
      "no-control-regex": "off",
    },
  },
  {
    // The icon set's and the primitives' package entries load every icon (some two thousand
    // modules) or every primitive; a module of the page imports the one it draws, so the dev
    // server and each unit-test file load only those.
    files: ["web/src/**/*.{ts,tsx}"],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        {
          paths: [
            {
              name: "lucide-react",
              message: 'Import the icon\'s own module: import Pencil from "lucide-react/icons/pencil".',
              allowTypeImports: true,
            },
            {
              name: "radix-ui",
              message: 'Import the primitive\'s own module: import * as Popover from "radix-ui/popover".',
              allowTypeImports: true,
            },
          ],
        },
      ],
    },
  },
  {
    // Node scripts whose callbacks handed to the browser (page.evaluate) use its globals.
    files: ["e2e/**/*.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    // The canvas sync service and its tests run on Node.
    files: ["sync/**/*.mjs", "canvas-records/*.mjs"],
    languageOptions: { globals: globals.node },
  },
);

// The icon set as the page needs it, made from the package when the page is built:
// "virtual:icon-set" holds every name and, per first letter, a loader of that letter's table
// ("virtual:icon-set/<letter>"), whose entries each fetch one icon's own module. The page knows
// every name at once; drawing an icon it does not carry fetches a small table and that icon.
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

import type { Plugin } from "vite";

const ID = "virtual:icon-set";
const RESOLVED = `\0${ID}`;
const ENTRY = /^\s*"?([a-z0-9-]+)"?: \(\) => import\('\.\/icons\/([a-z0-9-]+\.mjs)'\),?$/;

// The set's table of names and the module file of each, as the package ships it.
async function iconFiles(): Promise<Map<string, string>> {
  // Resolved from the page's own packages, whichever build (the page's, a test fixture's) asks.
  const table = createRequire(import.meta.url).resolve("lucide-react/dist/esm/dynamicIconImports.mjs");
  const files = new Map<string, string>();
  for (const line of (await readFile(table, "utf8")).split("\n")) {
    const entry = ENTRY.exec(line);
    if (entry?.[1] && entry[2]) files.set(entry[1], entry[2]);
  }
  if (files.size === 0) throw new Error(`no icons found in ${table}: its layout has changed`);
  return files;
}

const letterOf = (name: string) => name.charAt(0);

export function iconSet(): Plugin {
  let files: Promise<Map<string, string>> | null = null;
  return {
    name: "reelmark:icon-set",
    resolveId: (id) => (id === ID || id.startsWith(`${ID}/`) ? `\0${id}` : null),
    async load(id) {
      if (!id.startsWith(RESOLVED)) return null;
      files ??= iconFiles();
      const all = await files;
      if (id === RESOLVED) {
        const letters = [...new Set([...all.keys()].map(letterOf))];
        return [
          `export const ICON_SET_NAMES = ${JSON.stringify([...all.keys()])};`,
          "export const ICON_SET_TABLES = {",
          ...letters.map((letter) => `  ${JSON.stringify(letter)}: () => import(${JSON.stringify(`${ID}/${letter}`)}),`),
          "};",
        ].join("\n");
      }
      const letter = id.slice(RESOLVED.length + 1);
      const entries = [...all].filter(([name]) => letterOf(name) === letter);
      return [
        "export default {",
        ...entries.map(
          ([name, file]) => `  ${JSON.stringify(name)}: () => import(${JSON.stringify(`lucide-react/dist/esm/icons/${file}`)}),`,
        ),
        "};",
      ].join("\n");
    },
  };
}

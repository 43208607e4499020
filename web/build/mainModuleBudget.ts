// The main module is what every start fetches and evaluates before the sign-in form can draw, so the
// build fails, rather than warns, once it outgrows its limit. Whatever the first paint does not
// need belongs behind a dynamic import().
import type { Plugin } from "vite";

/** The largest main module, in bytes, the page build accepts. */
export const MAIN_MODULE_LIMIT_BYTES = 1_000_000;

/** Why a main module of this size is refused, or null when it fits. */
export function mainModuleRefusal(fileName: string, bytes: number, limit: number): string | null {
  if (bytes <= limit) return null;
  const format = (n: number) => n.toLocaleString("en-US");
  return (
    `the main module ${fileName} is ${format(bytes)} bytes, over its limit of ${format(limit)} bytes; ` +
    "load what the first paint does not need with a dynamic import()"
  );
}

export function mainModuleBudget(limit: number = MAIN_MODULE_LIMIT_BYTES): Plugin {
  return {
    name: "reelmark:main-module-budget",
    apply: "build",
    // Last, so the module is measured as it will be written: minified, with its preload lists.
    generateBundle: {
      order: "post",
      handler(_options, bundle) {
        for (const file of Object.values(bundle)) {
          if (file.type !== "chunk" || !file.isEntry) continue;
          const refusal = mainModuleRefusal(file.fileName, Buffer.byteLength(file.code), limit);
          if (refusal) this.error(`web build: ${refusal}`);
        }
      },
    },
  };
}

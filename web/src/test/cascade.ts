// A small cascade for the token stylesheets in tests: which custom properties the root element
// ends up with for a given set of root classes and attributes. It understands exactly the shapes
// those files use: flat rules inside `@layer`, selectors made of `:root`, classes and attribute
// tests, and `var()` with or without a fallback.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";

type Rule = { selectors: string[]; declarations: Map<string, string>; order: number };

export type RootState = { classes: string[]; attributes?: Record<string, string> };

function parseRules(css: string): Rule[] {
  const flat = css.replace(/\/\*[\s\S]*?\*\//g, "").replace(/@layer\s+[\w-]+\s*\{/g, "");
  const rules: Rule[] = [];
  for (const match of flat.matchAll(/([^{}]+)\{([^{}]*)\}/g)) {
    const declarations = new Map<string, string>();
    for (const part of (match[2] ?? "").split(";")) {
      const colon = part.indexOf(":");
      if (colon < 0) continue;
      declarations.set(
        part.slice(0, colon).trim(),
        part
          .slice(colon + 1)
          .trim()
          .replace(/\s+/g, " "),
      );
    }
    const selectors = (match[1] ?? "").split(",").map((selector) => selector.trim());
    rules.push({ selectors, declarations, order: rules.length });
  }
  return rules;
}

// Specificity of a compound selector when it matches the root, else null.
function matchRoot(selector: string, state: RootState): number | null {
  const parts = selector.match(/:root|\.[\w-]+|\[[^\]]+\]/g) ?? [];
  if (parts.join("") !== selector) return null;
  for (const part of parts) {
    if (part === ":root") continue;
    if (part.startsWith(".") && !state.classes.includes(part.slice(1))) return null;
    if (part.startsWith("[")) {
      const [, name, value] = /^\[([\w-]+)="([^"]*)"\]$/.exec(part) ?? [];
      if (!name || state.attributes?.[name] !== value) return null;
    }
  }
  return parts.length;
}

// Stylesheets of src/styles by file name.
export function loadStylesheets(...files: string[]): Rule[] {
  return files.flatMap((file) => parseRules(readFileSync(resolve(__dirname, "../styles", file), "utf8")));
}

export function rootProperties(rules: Rule[], state: RootState): (name: string) => string | undefined {
  const winners = new Map<string, { specificity: number; order: number; value: string }>();
  for (const rule of rules) {
    const specificity = Math.max(-1, ...rule.selectors.map((selector) => matchRoot(selector, state) ?? -1));
    if (specificity < 0) continue;
    for (const [name, value] of rule.declarations) {
      const current = winners.get(name);
      if (!current || specificity > current.specificity || (specificity === current.specificity && rule.order > current.order)) {
        winners.set(name, { specificity, order: rule.order, value });
      }
    }
  }
  const computed = (name: string, seen: Set<string>): string | undefined => {
    const raw = winners.get(name)?.value;
    if (raw === undefined || seen.has(name)) return undefined;
    const inner = new Set(seen).add(name);
    return raw.replace(
      /var\((--[\w-]+)(?:,\s*([^()]*))?\)/g,
      (_whole, ref: string, fallback?: string) => computed(ref, inner) ?? fallback ?? "",
    );
  };
  return (name) => computed(name, new Set());
}

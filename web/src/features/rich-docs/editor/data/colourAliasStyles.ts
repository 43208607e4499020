// Stored colours follow the theme: a colour applied under one theme is the token's value there,
// so one stylesheet per page maps every value any theme gives a palette token back to the token.
import { DOCUMENT_COLOUR_CHOICES } from "../model/colours";

const MARKER = "data-document-colour-palette";
let installs = 0;
let element: HTMLStyleElement | null = null;

function knownValues(property: string): Set<string> {
  const values = new Set<string>();
  const current = getComputedStyle(document.documentElement).getPropertyValue(property).trim();
  if (current) values.add(current);
  for (const sheet of document.styleSheets) {
    let rules: CSSRuleList;
    try {
      rules = sheet.cssRules;
    } catch {
      continue;
    }
    const visit = (list: CSSRuleList) => {
      for (const rule of list) {
        if (rule instanceof CSSStyleRule) {
          const value = rule.style.getPropertyValue(property).trim();
          if (value) values.add(value);
        }
        if ("cssRules" in rule) visit((rule as CSSGroupingRule).cssRules);
      }
    };
    visit(rules);
  }
  return values;
}

const quoted = (value: string) => `"${value.replace(/["\\]/g, "\\$&")}" i`;

function aliasRules(): string {
  const rules: string[] = [];
  for (const choice of DOCUMENT_COLOUR_CHOICES) {
    if (!choice.property) continue;
    for (const value of knownValues(choice.property)) {
      const v = quoted(value);
      rules.push(
        `.bn-container [data-style-type="textColor"][data-value=${v}],.bn-container [data-text-color=${v}]{color:var(${choice.property})!important}`,
        `.bn-container [data-style-type="backgroundColor"][data-value=${v}],.bn-container [data-background-color=${v}]{background-color:var(${choice.property})!important}`,
      );
    }
  }
  return rules.join("\n");
}

/** Keeps the page's alias stylesheet while at least one editor is mounted. */
export function installColourAliasStyles(): () => void {
  installs++;
  if (!element) {
    element = document.createElement("style");
    element.setAttribute(MARKER, "true");
    element.textContent = aliasRules();
    document.head.appendChild(element);
  }
  return () => {
    installs--;
    if (installs === 0) {
      element?.remove();
      element = null;
    }
  };
}

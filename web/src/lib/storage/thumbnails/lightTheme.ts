// Reading a dark page in its light colours for one synchronous step, without the page visibly
// changing: transitions are suppressed and every class and attribute is put back afterwards.
const SCHEME_ATTRIBUTES = ["data-color-scheme"];

function darkSchemeElements(element: Element): Array<[Element, string]> {
  const found: Array<[Element, string]> = [];
  for (const attribute of SCHEME_ATTRIBUTES) {
    const ancestor = element.closest(`[${attribute}]`);
    if (ancestor?.getAttribute(attribute) === "dark") found.push([ancestor, attribute]);
    for (const node of element.querySelectorAll(`[${attribute}="dark"]`)) found.push([node, attribute]);
  }
  return found;
}

export function withLightTheme<T>(element: Element, step: () => T): T {
  const root = document.documentElement;
  const hadDark = root.classList.contains("dark");
  const hadLight = root.classList.contains("light");
  const calm = document.createElement("style");
  calm.textContent = "*, *::before, *::after { transition: none !important; animation: none !important; }";
  document.head.appendChild(calm);
  const switched = darkSchemeElements(element);
  root.classList.remove("dark");
  root.classList.add("light");
  for (const [node, attribute] of switched) node.setAttribute(attribute, "light");
  try {
    return step();
  } finally {
    for (const [node, attribute] of switched) node.setAttribute(attribute, "dark");
    root.classList.toggle("dark", hadDark);
    root.classList.toggle("light", hadLight);
    void getComputedStyle(root).color;
    calm.remove();
  }
}

let themeProperties: string[] | undefined;

function collect(rules: CSSRuleList, names: Set<string>): void {
  for (const rule of rules) {
    if (rule instanceof CSSStyleRule && /(^|,)\s*(:root|html|\.light|\.dark|\.warm)/.test(rule.selectorText)) {
      for (const name of rule.style) if (name.startsWith("--")) names.add(name);
    }
    if ("cssRules" in rule && rule.cssRules instanceof CSSRuleList) collect(rule.cssRules, names);
  }
}

/** Names of the theme's custom properties, gathered once from every style sheet the page may read. */
export function themeCustomProperties(): string[] {
  if (themeProperties) return themeProperties;
  const names = new Set<string>();
  for (const sheet of document.styleSheets) {
    try {
      collect(sheet.cssRules, names);
    } catch {
      // Style sheets of other origins cannot be read; their properties are left out.
    }
  }
  themeProperties = [...names];
  return themeProperties;
}

/** The first background colour that shows, from the element up; white when none does. */
export function effectiveBackground(element: Element): string {
  for (let node: Element | null = element; node; node = node.parentElement) {
    const colour = getComputedStyle(node).backgroundColor;
    if (colour && colour !== "transparent" && !/^rgba\(.*,\s*0\)$/.test(colour)) return colour;
  }
  return "white";
}

// Display equations through KaTeX, with everything that could reach outside the document off:
// no \href, \url, \includegraphics or raw HTML (trust false), and bounded sizes and macro
// expansion so a hostile formula cannot stall the page.
import katex from "katex";

const KATEX_OPTIONS = {
  displayMode: true,
  throwOnError: false,
  trust: false,
  strict: "ignore",
  maxSize: 20,
  maxExpand: 500,
  output: "htmlAndMathml",
} as const;

/** The typeset HTML, with LaTeX errors shown inline; throws only when KaTeX itself fails. */
export function renderLatex(latex: string): string {
  return katex.renderToString(latex, KATEX_OPTIONS);
}

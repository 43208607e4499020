// The kit's selection drawn in the app's primary colour, when the design tokens are present.
import type { Editor } from "tldraw";

const token = (styles: CSSStyleDeclaration, name: string) => {
  const value = styles.getPropertyValue(name).trim();
  return value ? `hsl(${value})` : null;
};

export function applySelectionColours(editor: Editor) {
  const styles = getComputedStyle(document.documentElement);
  const primary = token(styles, "--primary");
  const background = token(styles, "--background");
  if (!primary || !background) return;
  const contrast = token(styles, "--primary-foreground") ?? background;
  const theme = editor.getTheme("default");
  if (!theme) return;
  const recolour = (colours: typeof theme.colors.dark) => ({
    ...colours,
    selectionStroke: primary,
    selectionFill: background,
    selectedContrast: contrast,
  });
  editor.updateTheme({ ...theme, colors: { dark: recolour(theme.colors.dark), light: recolour(theme.colors.light) } });
}

// The script's four faces, asked for when the editor opens rather than when text first needs one:
// a face that arrives after an import swaps the glyphs of the text already drawn and wraps its
// lines anew, and the page layout then runs a second time over the whole script.
const SCREENPLAY_FACES = ["12pt", "italic 12pt", "bold 12pt", "italic bold 12pt"].map((face) => `${face} "Courier Prime"`);

// `fonts` is missing where the page is not drawn (a test's document).
export function loadScreenplayFonts(fonts: FontFaceSet | undefined): void {
  if (!fonts) return;
  for (const face of SCREENPLAY_FACES) {
    // The page keeps its fallback faces when one cannot be loaded.
    fonts.load(face).catch((error: unknown) => console.warn("[screenplay] could not load the face", face, error));
  }
}

// A note, or a filled geometric shape, keeps the colours of the theme it was made in: a yellow
// note made in the light theme stays light yellow in the dark one. Everything else follows the
// current theme, and so do shapes made before this rule existed. A note in an exact picked colour
// has that colour in every theme, and its text is dark or light to stay readable on it.
import type { Editor, GeoShapeUtil, NoteShapeUtil, TLGeoShape, TLNoteShape, TLShape, TLTheme } from "tldraw";

import { isHexColour, readableTextOn } from "../../model/colour";

type ColourMode = "light" | "dark";

// The kit also asks for the display values of sketches that are not records yet (the note tool
// sizes its note from one made of the default props alone), so meta may be missing.
function authoredMode(shape: TLShape, current: ColourMode): ColourMode | null {
  const mode = shape.meta?.authoredColorMode;
  return (mode === "light" || mode === "dark") && mode !== current ? mode : null;
}

export function authoredGeoColours(editor: Editor, shape: TLGeoShape, theme: TLTheme, colorMode: ColourMode) {
  const mode = authoredMode(shape, colorMode);
  if (!mode || shape.props.fill !== "fill") return {};
  const util = editor.getShapeUtil<GeoShapeUtil>("geo");
  return { fillColor: util.options.getDefaultDisplayValues(editor, shape, theme, mode).fillColor };
}

export function authoredNoteColours(editor: Editor, shape: TLNoteShape, theme: TLTheme, colorMode: ColourMode) {
  const { color, labelColor } = shape.props;
  if (isHexColour(color)) return labelColor === "black" ? { labelColor: readableTextOn(color) } : {};
  const mode = authoredMode(shape, colorMode);
  if (!mode) return {};
  const authored = editor.getShapeUtil<NoteShapeUtil>("note").options.getDefaultDisplayValues(editor, shape, theme, mode);
  return { noteBackgroundColor: authored.noteBackgroundColor, labelColor: authored.labelColor };
}

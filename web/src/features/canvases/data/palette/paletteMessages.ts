// What the page and the palette worker say to each other.
import type { Palette } from "../../model/palette/extractPalette";

export interface PaletteView {
  buffer: ArrayBuffer;
  byteOffset: number;
  byteLength: number;
  width: number;
  height: number;
}

export interface PaletteRequest {
  id: number;
  sample: PaletteView;
  source: PaletteView;
}

export type PaletteReply =
  { type: "ready" } | { type: "result"; id: number; palette: Palette } | { type: "error"; id: number; message: string };

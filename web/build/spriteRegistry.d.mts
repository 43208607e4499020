// Types of the sprite registry generator (build/spriteRegistry.mjs).
export const ART_DIR: string;
export const REGISTRY_FILE: string;
export const ANCHOR_NAMES: readonly string[];
export const PAINT_TOKENS: readonly string[];

export interface GeneratedBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export interface GeneratedRecord {
  file: string;
  viewBox: { width: number; height: number };
  extent: GeneratedBox;
  anchors: Record<string, { x: number; y: number }>;
  anchorIds: Record<string, string>;
  fills: Record<string, GeneratedBox & { count: number }>;
}

export function readArtwork(file: string, text: string): { name: string; record: GeneratedRecord };
export function renderRegistry(artDir?: string): Promise<string>;
export function writeRegistry(artDir?: string): Promise<boolean>;

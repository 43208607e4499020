// What the block library lists: the sheet's sections in page order, the kinds that may still be
// added, and the masthead's part switches.
import {
  BLOCK_REGISTRY,
  CALLSHEET_BLOCK_KINDS,
  DEFAULT_HEADER_SECTIONS,
  HEADER_SECTION_KEYS,
  headerSectionShown,
  isBlockKind,
  type BlockConfig,
  type CallsheetBlock,
  type CallsheetBlockKind,
  type CallsheetLayout,
  type HeaderSection,
} from "./layout";
import { hasBlockOfKind } from "./layoutOperations";

/** Every block but the header, across the pages in order; kinds outside the registry get no row. */
export function sectionBlocks(layout: CallsheetLayout): CallsheetBlock[] {
  return layout.pages.flatMap((page) => page.blocks.filter((block) => block.type !== "header" && isBlockKind(block.type)));
}

export const headerBlockOf = (layout: CallsheetLayout): CallsheetBlock | null =>
  layout.pages.flatMap((page) => page.blocks).find((block) => block.type === "header") ?? null;

/** The kinds offered by "Add section": all of them, less singletons the sheet already holds. */
export function addableKinds(layout: CallsheetLayout): CallsheetBlockKind[] {
  return CALLSHEET_BLOCK_KINDS.filter((kind) => !(BLOCK_REGISTRY[kind].singleton && hasBlockOfKind(layout, kind)));
}

/** The masthead's parts as the header draws them: each on unless stored as false. */
export function headerSections(config: BlockConfig): Record<HeaderSection, boolean> {
  const sections = { ...DEFAULT_HEADER_SECTIONS };
  for (const key of HEADER_SECTION_KEYS) sections[key] = headerSectionShown(config, key);
  return sections;
}

/** The header configuration with one part switched: the current values, that key flipped. */
export function withHeaderSectionToggled(config: BlockConfig, key: HeaderSection): BlockConfig {
  const sections = headerSections(config);
  return { ...config, sections: { ...sections, [key]: !sections[key] } };
}

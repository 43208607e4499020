// What every block of the document is drawn with.
import type { CallsheetMeta } from "../../model/callsheetMeta";
import type { BlockConfig, CallsheetBlock } from "../../model/layout";
import type { CallsheetLiveData } from "../../model/liveData";

/** Column updates of the call sheet's own row (title, general call time, ...). */
export type CallsheetRowUpdates = Record<string, unknown>;

export interface BlockProps {
  block: CallsheetBlock;
  data: CallsheetLiveData;
  selected: boolean;
  onSelect: () => void;
  /** Replaces the block's configuration; absent when the document cannot change it. */
  onConfigChange?: (config: BlockConfig) => void;
  onUpdateCallsheet?: (updates: CallsheetRowUpdates) => void;
  onUpdateMeta?: (patch: Partial<CallsheetMeta>) => void;
}

/** The block's configuration with one key set, for settings and inline edits. */
export function withConfigKey(block: CallsheetBlock, key: string, value: unknown): BlockConfig {
  return { ...block.config, [key]: value };
}

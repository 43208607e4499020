// The editor's side panel: the starter templates, the masthead's parts, the sheet's sections in
// their order (drag to reorder, eye to hide, "Add section") and the styles placeholder.
import { Icon } from "@/components/icons/Icon";

import { headerBlockOf, withHeaderSectionToggled } from "../../model/blockLibrary";
import type { BlockConfig, CallsheetLayout } from "../../model/layout";
import { AddSectionPopover } from "./AddSectionPopover";
import { HeaderToggles } from "./HeaderToggles";
import { LibrarySection } from "./LibrarySection";
import { SortableSections } from "./SortableSections";

export interface CallsheetBlockLibraryProps {
  layout: CallsheetLayout;
  selectedBlockId: string | null;
  onSelectBlock: (blockId: string) => void;
  onToggleBlockHidden: (blockId: string) => void;
  onReorderBlocks: (orderedIds: string[]) => void;
  onAddBlock: (kind: string) => void;
  onUpdateBlockConfig: (blockId: string, config: BlockConfig) => void;
  onOpenTemplatePicker: () => void;
}

export function CallsheetBlockLibrary(props: CallsheetBlockLibraryProps) {
  const { layout, onUpdateBlockConfig, onOpenTemplatePicker } = props;
  const header = headerBlockOf(layout);
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-1.5">
        <button
          type="button"
          onClick={onOpenTemplatePicker}
          className="flex w-full items-center justify-center gap-2 rounded-md border border-dashed py-2 text-sm hover:bg-[var(--bg-hover)]"
        >
          <Icon name="layout-template" size="sm" />
          Browse starter templates
        </button>
        <p className="text-xs text-[var(--text-ter)]">Preview a Standard, Detailed, Full Production, or Blank layout, then apply it.</p>
      </div>
      {header ? (
        <LibrarySection title="Header" defaultOpen>
          <HeaderToggles
            config={header.config}
            onToggle={(key) => onUpdateBlockConfig(header.id, withHeaderSectionToggled(header.config, key))}
          />
        </LibrarySection>
      ) : null}
      <LibrarySection title="Sections" defaultOpen>
        <div className="flex flex-col gap-2">
          <SortableSections {...props} />
          <AddSectionPopover layout={layout} onAddBlock={props.onAddBlock} />
        </div>
      </LibrarySection>
      <LibrarySection title="Styles" defaultOpen={false}>
        <p className="text-xs text-[var(--text-ter)]">
          Accent colors and table styles will live here. (Coming soon, the editor inherits your project brand for now.)
        </p>
      </LibrarySection>
    </div>
  );
}

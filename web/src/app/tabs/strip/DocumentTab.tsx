// A document's tab, marked with its type's icon in the type's colour.
import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import type { DocTabMeta } from "../model/state";
import { TabChip } from "./TabChip";

export function DocumentTab({
  docId,
  meta,
  active,
  onSelect,
  onClose,
}: {
  docId: string;
  meta: DocTabMeta;
  active: boolean;
  onSelect: () => void;
  onClose: () => void;
}) {
  return (
    <TabChip
      label={meta.title || "Document"}
      active={active}
      icon={(hovered) => <DocTypeIcon type={meta.docType} hovered={hovered} size={active ? 16 : 18} />}
      onSelect={onSelect}
      onClose={onClose}
      inlineClose
      activePadding="0 8px 0 10px"
      testId={`desktop-tab-doc-${docId}`}
      labelTestId={`desktop-tab-doc-label-${docId}`}
      closeTestId={`desktop-tab-doc-close-${docId}`}
    />
  );
}

// A document's tab, marked with its type's icon in the type's colour.
import { Icon } from "@/components/icons/Icon";
import { AnimatedNavIcon } from "@/components/icons/animated/AnimatedNavIcon";
import { DOC_TYPE_SECTION } from "@/components/icons/animated/pageIcons";
import type { DocTabMeta } from "../model/state";
import { DOC_TYPE_ACCENT_CLASSES } from "./docTypeAccent";
import { TabChip } from "./TabChip";

export function DocTypeIcon({ type, hovered, size }: { type: DocTabMeta["docType"]; hovered: boolean; size: number }) {
  const docType = type ?? "file";
  const section = DOC_TYPE_SECTION[docType];
  return (
    <span className={DOC_TYPE_ACCENT_CLASSES[docType]} style={{ display: "inline-flex" }}>
      {section ? <AnimatedNavIcon id={section} hovered={hovered} size={size} /> : <Icon name="file" size={size >= 18 ? "lg" : "md"} />}
    </span>
  );
}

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

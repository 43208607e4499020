// A document type's icon in the type's colour; it animates while hovered.
import { Icon } from "./Icon";
import { AnimatedNavIcon } from "./animated/AnimatedNavIcon";
import { DOC_TYPE_SECTION } from "./animated/pageIcons";
import { DOC_TYPE_ACCENT_CLASSES } from "./docTypeAccent";

export function DocTypeIcon({ type, hovered, size }: { type: string | null; hovered: boolean; size: number }) {
  const docType = type !== null && Object.hasOwn(DOC_TYPE_ACCENT_CLASSES, type) ? (type as keyof typeof DOC_TYPE_ACCENT_CLASSES) : "file";
  const section = DOC_TYPE_SECTION[docType];
  return (
    <span className={DOC_TYPE_ACCENT_CLASSES[docType]} style={{ display: "inline-flex" }}>
      {section ? <AnimatedNavIcon id={section} hovered={hovered} size={size} /> : <Icon name="file" size={size >= 18 ? "lg" : "md"} />}
    </span>
  );
}

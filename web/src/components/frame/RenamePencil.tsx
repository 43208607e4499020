// The pencil that fades in over a renamable title while the pointer is on it.
import Pencil from "lucide-react/icons/pencil";

export const RENAME_HINT = "Click to rename";

export function RenamePencil({ size }: { size: number }) {
  return (
    <Pencil
      aria-hidden="true"
      size={size}
      strokeWidth={1.5}
      className="shrink-0 opacity-0 transition-opacity duration-[80ms] group-hover:opacity-100"
      style={{ color: "var(--text-ter)" }}
    />
  );
}

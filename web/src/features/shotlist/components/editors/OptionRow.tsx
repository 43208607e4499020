// One option of the cell editors' popovers: 32 px, focusable, chosen by click, Enter or Space.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";

export function OptionRow({
  children,
  selected,
  onClick,
  leading,
  trailing,
}: {
  children: ReactNode;
  selected?: boolean;
  onClick: () => void;
  leading?: ReactNode;
  trailing?: ReactNode;
}) {
  return (
    <div
      role="option"
      aria-selected={selected ?? false}
      tabIndex={0}
      onClick={onClick}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          onClick();
        }
      }}
      className={cn(
        "group/option flex h-8 cursor-pointer items-center gap-2 rounded-md px-2 text-sm outline-none hover:bg-muted focus-visible:bg-muted",
        selected && "font-medium text-primary",
      )}
    >
      {leading}
      <span className="min-w-0 flex-1 truncate">{children}</span>
      {trailing}
    </div>
  );
}

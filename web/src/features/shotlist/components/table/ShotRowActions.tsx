// A shot row's menu: reveal the shot's place in the script, and for editors delete it (the page
// asks first).
import { useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";

import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { cn } from "@/lib/util/cn";
import type { StoredLinkRange } from "../../model/scriptLinkRange";
import { TABLE_ICON_BUTTON_CLASS } from "./TableGrid";

export type ShotScriptLinkRef = StoredLinkRange;

export function revealTarget(links: readonly ShotScriptLinkRef[]): ShotScriptLinkRef | null {
  const link = links.find((entry) => entry.start_char !== null) ?? links[0];
  return link && link.start_char !== null ? link : null;
}

export function ShotRowActions({
  scriptLinks,
  onReveal,
  canEdit,
  onDelete,
}: {
  scriptLinks: readonly ShotScriptLinkRef[];
  onReveal: (link: ShotScriptLinkRef) => void;
  canEdit: boolean;
  onDelete: () => void;
}) {
  const [open, setOpen] = useState(false);
  // The menu's parts are mounted on the first press: every row has this button, few open it.
  const [mounted, setMounted] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  if (!canEdit && scriptLinks.length === 0) return null;
  const reveal = () => {
    const target = revealTarget(scriptLinks);
    if (target) onReveal(target);
  };
  return (
    <span className="relative inline-flex">
      <button
        ref={button}
        type="button"
        aria-label="Row actions"
        aria-haspopup="menu"
        aria-expanded={open}
        data-state={open ? "open" : "closed"}
        onClick={() => {
          setMounted(true);
          setOpen(true);
        }}
        className={cn(
          TABLE_ICON_BUTTON_CLASS,
          "opacity-0 focus-visible:opacity-100 group-hover/row:opacity-100 data-[state=open]:opacity-100",
        )}
      >
        <Icon name="more-horizontal" size="md" />
      </button>
      {mounted ? (
        <DropdownMenu open={open} onOpenChange={setOpen}>
          {/* The menu's anchor lies over the button; the button itself stays as it was drawn. */}
          <DropdownMenuTrigger asChild>
            <span aria-hidden className="pointer-events-none absolute inset-0" />
          </DropdownMenuTrigger>
          <DropdownMenuContent
            align="end"
            onCloseAutoFocus={(event) => {
              event.preventDefault();
              button.current?.focus();
            }}
          >
            {scriptLinks.length > 0 ? <DropdownMenuItem onSelect={reveal}>Reveal in Script</DropdownMenuItem> : null}
            {canEdit ? (
              <DropdownMenuItem className="text-destructive" onSelect={onDelete}>
                Delete
              </DropdownMenuItem>
            ) : null}
          </DropdownMenuContent>
        </DropdownMenu>
      ) : null}
    </span>
  );
}

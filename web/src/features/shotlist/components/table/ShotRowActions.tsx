// A shot row's menu: reveal the shot's place in the script, and for editors delete it (the page
// asks first).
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
  if (!canEdit && scriptLinks.length === 0) return null;
  const reveal = () => {
    const target = revealTarget(scriptLinks);
    if (target) onReveal(target);
  };
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          aria-label="Row actions"
          className={cn(
            TABLE_ICON_BUTTON_CLASS,
            "opacity-0 focus-visible:opacity-100 group-hover/row:opacity-100 data-[state=open]:opacity-100",
          )}
        >
          <Icon name="more-horizontal" size="md" />
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        {scriptLinks.length > 0 ? <DropdownMenuItem onSelect={reveal}>Reveal in Script</DropdownMenuItem> : null}
        {canEdit ? (
          <DropdownMenuItem className="text-destructive" onSelect={onDelete}>
            Delete
          </DropdownMenuItem>
        ) : null}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

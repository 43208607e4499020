// "Quick blocks": the standard blocks and the user's own presets, created on the day at once with
// their default length, and the way into the block dialog for anything else.
import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";

import { DEFAULT_BLOCK_ICON, menuDuration, presetBlockRequest, type BlockPreset, type BlockRequest } from "../model/blockPresets";
import { SCHEDULE_EVENT_KINDS } from "../model/eventKinds";

export function QuickBlocksMenu(props: {
  onPick(block: BlockRequest): void;
  userPresets: readonly BlockPreset[];
  onDeleteUserPreset(id: string): void;
  onCreateCustom(): void;
}) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button
          type="button"
          className="flex flex-1 items-center justify-center gap-2 rounded-md border border-dashed border-border py-2 text-sm text-muted-foreground hover:bg-muted"
        >
          <Icon name="sparkles" size="sm" /> Quick blocks
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" style={{ minWidth: 240 }}>
        <DropdownMenuLabel>Quick blocks</DropdownMenuLabel>
        {SCHEDULE_EVENT_KINDS.map((preset) => (
          <DropdownMenuItem
            key={preset.kind}
            onSelect={() =>
              props.onPick({
                kind: preset.kind,
                label: preset.label,
                durationMinutes: preset.defaultMinutes,
                iconId: preset.icon,
                color: preset.color,
              })
            }
          >
            <Icon name={preset.icon} size="sm" />
            <span className="flex-1">{preset.label}</span>
            <span className="text-xs text-muted-foreground">{menuDuration(preset.defaultMinutes)}</span>
          </DropdownMenuItem>
        ))}
        {props.userPresets.length > 0 && (
          <>
            <DropdownMenuSeparator />
            <DropdownMenuLabel>Your presets</DropdownMenuLabel>
            {props.userPresets.map((preset) => (
              <DropdownMenuItem key={preset.id} className="group" onSelect={() => props.onPick(presetBlockRequest(preset))}>
                <Icon name={preset.icon_id || DEFAULT_BLOCK_ICON} size="sm" />
                <span className="flex-1 truncate">{preset.label}</span>
                <span className="text-xs text-muted-foreground">{menuDuration(preset.duration_minutes)}</span>
                <button
                  type="button"
                  aria-label={`Delete preset ${preset.label}`}
                  className="rounded p-0.5 opacity-0 hover:bg-muted focus-visible:opacity-100 group-hover:opacity-100 group-focus:opacity-100"
                  // Deleting must not also choose the item underneath.
                  onPointerDown={(event) => event.stopPropagation()}
                  onPointerUp={(event) => event.stopPropagation()}
                  onClick={(event) => {
                    event.preventDefault();
                    event.stopPropagation();
                    props.onDeleteUserPreset(preset.id);
                  }}
                >
                  <Icon name="x" size="xs" />
                </button>
              </DropdownMenuItem>
            ))}
          </>
        )}
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={props.onCreateCustom}>
          <Icon name="plus" size="sm" />
          <span>Custom Block</span>
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

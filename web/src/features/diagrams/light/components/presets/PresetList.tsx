// The presets listed under the name field, or the two answers to a near match. Focus stays in
// the field: the rows are options of its combobox, and a press in the list never takes focus.
import Pencil from "lucide-react/icons/pencil";
import Trash2 from "lucide-react/icons/trash-2";
import type { MouseEvent, ReactNode } from "react";

import { installStyleOnce } from "@/lib/appearance/installStyleOnce";

import { PANEL_COLOURS } from "../../../components/popoverPanel";
import type { LightPreset } from "../../model/lightPresets";
import type { PresetOption } from "../../model/presetField";

const ROW_HEIGHT = 32;
const VISIBLE_ROWS = 5;

// A row's edit and delete buttons show while it is hovered, highlighted or holds the focus.
installStyleOnce(
  "dg-light-preset-row",
  `.dg-light-preset-row .dg-light-preset-actions { visibility: hidden }
.dg-light-preset-row:hover .dg-light-preset-actions,
.dg-light-preset-row[aria-selected="true"] .dg-light-preset-actions,
.dg-light-preset-row:focus-within .dg-light-preset-actions { visibility: visible }`,
);

export const presetOptionId = (listId: string, index: number) => `${listId}-option-${index}`;

function optionText(option: PresetOption<LightPreset>): string {
  if (option.kind === "use") return `Use ${option.preset.name}`;
  if (option.kind === "create") return `Create ${option.name}`;
  return option.preset.name;
}

const OFFER_TEST_IDS = { use: "dg-light-preset-offer-use", create: "dg-light-preset-offer-create", row: "dg-light-preset-row" } as const;

function RowAction({
  label,
  onClick,
  focusable,
  children,
}: {
  label: string;
  onClick: () => void;
  focusable: boolean;
  children: ReactNode;
}) {
  return (
    <button
      type="button"
      aria-label={label}
      title={label}
      tabIndex={focusable ? 0 : -1}
      onClick={(event: MouseEvent) => {
        event.stopPropagation();
        onClick();
      }}
      style={{
        width: 24,
        height: 24,
        display: "inline-flex",
        alignItems: "center",
        justifyContent: "center",
        border: "none",
        borderRadius: 6,
        background: "transparent",
        color: "inherit",
        cursor: "pointer",
        flexShrink: 0,
      }}
    >
      {children}
    </button>
  );
}

export interface PresetListProps {
  id: string;
  options: PresetOption<LightPreset>[];
  offering: boolean;
  highlight: number | null;
  onPick: (index: number) => void;
  onEdit: (preset: LightPreset) => void;
  onDelete: (preset: LightPreset) => void;
}

export function PresetList({ id, options, offering, highlight, onPick, onEdit, onDelete }: PresetListProps) {
  return (
    <div
      id={id}
      role="listbox"
      aria-label={offering ? "Did you mean" : "Presets"}
      data-testid="dg-light-preset-list"
      onMouseDown={(event) => event.preventDefault()}
      style={{
        maxHeight: ROW_HEIGHT * VISIBLE_ROWS,
        overflowY: "auto",
        borderRadius: 10,
        background: "var(--bg-elevated)",
        boxShadow: `inset 0 0 0 1px ${PANEL_COLOURS.ring}`,
      }}
    >
      {options.map((option, index) => {
        const highlighted = index === highlight;
        const name = optionText(option);
        return (
          <div
            key={option.kind === "create" ? "create" : `${option.kind}-${option.preset.id}`}
            id={presetOptionId(id, index)}
            role="option"
            aria-selected={highlighted}
            className="dg-light-preset-row"
            data-testid={OFFER_TEST_IDS[option.kind]}
            onClick={() => onPick(index)}
            style={{
              height: ROW_HEIGHT,
              display: "flex",
              alignItems: "center",
              gap: 2,
              padding: "0 4px 0 10px",
              cursor: "pointer",
              background: highlighted ? "var(--bg-active)" : undefined,
            }}
          >
            <span style={{ flex: 1, minWidth: 0, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{name}</span>
            {option.kind === "row" && (
              <span className="dg-light-preset-actions" style={{ display: "inline-flex", gap: 2 }}>
                <RowAction label={`Edit ${option.preset.name}`} focusable={highlighted} onClick={() => onEdit(option.preset)}>
                  <Pencil size={14} />
                </RowAction>
                <RowAction label={`Delete ${option.preset.name}`} focusable={highlighted} onClick={() => onDelete(option.preset)}>
                  <Trash2 size={14} />
                </RowAction>
              </span>
            )}
          </div>
        );
      })}
    </div>
  );
}

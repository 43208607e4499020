// The catalogue page's rows: name and model, brand, category, weight, power, confidence,
// completeness, verification and the row's edit and delete buttons.
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import type { Tone } from "@/components/primitives/tonePalette";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { Icon } from "@/components/icons/Icon";
import { catalogCompleteness, catalogConfidenceBadge, type ConfidenceLevel } from "@/features/gear/model/catalog/catalogEntry";
import { categoryLabel, type AdminCatalogItem } from "../model/catalogItem";

const CONFIDENCE_TONES: Record<ConfidenceLevel, Tone> = {
  verified: "success",
  high: "info",
  medium: "warning",
  low: "orange",
  unknown: "neutral",
};
const HEAD = "px-2 py-2 text-left text-xs font-medium";
const CELL = "px-2 py-2 align-middle";

export interface CatalogItemsTableProps {
  items: readonly AdminCatalogItem[];
  onEdit: (item: AdminCatalogItem) => void;
  onDelete: (item: AdminCatalogItem) => void;
}

export function CatalogItemsTable({ items, onEdit, onDelete }: CatalogItemsTableProps) {
  return (
    <table className="w-full text-sm">
      <thead style={{ color: "var(--text-ter)" }}>
        <tr>
          {["Name", "Brand", "Category", "Weight", "Power", "Confidence", "Complete", "Verified"].map((title) => (
            <th key={title} className={HEAD}>
              {title}
            </th>
          ))}
          <th className={HEAD}>
            <span className="sr-only">Actions</span>
          </th>
        </tr>
      </thead>
      <tbody>
        {items.map((item) => {
          const badge = catalogConfidenceBadge(item);
          return (
            <tr key={item.id} className="group border-t" style={{ borderColor: "var(--border-sub)" }}>
              <td className={CELL}>
                <span className="font-medium">{item.canonical_name}</span>
                {item.model ? <span style={{ color: "var(--text-sec)" }}> {item.model}</span> : null}
              </td>
              <td className={CELL}>{item.brand}</td>
              <td className={CELL}>
                <Badge tone="neutral">{categoryLabel(item.category)}</Badge>
              </td>
              <td className={`${CELL} tabular-nums`}>{item.weight_kg !== null ? `${item.weight_kg} kg` : ""}</td>
              <td className={`${CELL} tabular-nums`}>{item.power_watts !== null ? `${item.power_watts} W` : ""}</td>
              <td className={CELL}>
                <Badge tone={CONFIDENCE_TONES[badge.level]}>{badge.label}</Badge>
              </td>
              <td className={`${CELL} tabular-nums`}>{catalogCompleteness(item).score}%</td>
              <td className={CELL}>
                <LabeledTooltip label={item.manually_verified ? "Manually verified" : "Not verified"}>
                  <span style={{ color: item.manually_verified ? "var(--text-success)" : "var(--text-ter)" }}>
                    <Icon name={item.manually_verified ? "shield-check" : "shield"} size="sm" />
                  </span>
                </LabeledTooltip>
              </td>
              <td className={`${CELL} whitespace-nowrap text-right opacity-0 focus-within:opacity-100 group-hover:opacity-100`}>
                <Button variant="ghost" size="sm" aria-label={`Edit ${item.canonical_name}`} onClick={() => onEdit(item)}>
                  <Icon name="pencil" size="sm" />
                </Button>
                <Button variant="ghost" size="sm" aria-label={`Delete ${item.canonical_name}`} onClick={() => onDelete(item)}>
                  <Icon name="trash-2" size="sm" />
                </Button>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}

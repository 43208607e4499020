// The smart import's preview: the extracted rows, each with a bin that drops it. Every value is
// shown as text, whatever the service sent.
import { capitalised } from "@/lib/util/capitalised";
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { rateText, type ExtractedContact, type ExtractedGearItem } from "../../model/smartImport";

const cell = "truncate px-2 py-1.5 text-left";

function DropButton({ label, onDrop }: { label: string; onDrop: () => void }) {
  return (
    <button
      type="button"
      aria-label={`Remove ${label}`}
      className="rounded p-1 text-[var(--text-ter)] hover:bg-[var(--bg-hover)]"
      onClick={onDrop}
    >
      <Icon name="trash-2" size="sm" />
    </button>
  );
}

export function ContactPreviewTable({ rows, onDrop }: { rows: readonly ExtractedContact[]; onDrop: (index: number) => void }) {
  return (
    <table className="w-full table-fixed text-sm">
      <thead className="text-xs text-[var(--text-ter)]">
        <tr>
          <th className={cell}>Name</th>
          <th className={cell}>Role</th>
          <th className={cell}>Type</th>
          <th className={cell}>Email</th>
          <th className={cell}>Rate</th>
          <th style={{ width: 36 }} />
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={`${row.full_name}-${index}`} data-testid="smart-import-row">
            <td className={cell}>{row.full_name}</td>
            <td className={cell}>{row.default_role ?? ""}</td>
            <td className={cell}>{row.contact_type ? <Badge>{row.contact_type}</Badge> : null}</td>
            <td className={cell}>{row.email ?? ""}</td>
            <td className={cell}>{rateText(row)}</td>
            <td>
              <DropButton label={row.full_name} onDrop={() => onDrop(index)} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

export function GearPreviewTable({ rows, onDrop }: { rows: readonly ExtractedGearItem[]; onDrop: (index: number) => void }) {
  return (
    <table className="w-full table-fixed text-sm">
      <thead className="text-xs text-[var(--text-ter)]">
        <tr>
          <th className={cell}>Item</th>
          <th className={cell}>Category</th>
          <th className={cell} style={{ textAlign: "right", width: 64 }}>
            Qty
          </th>
          <th style={{ width: 36 }} />
        </tr>
      </thead>
      <tbody>
        {rows.map((row, index) => (
          <tr key={`${row.name}-${index}`} data-testid="smart-import-row">
            <td className={cell}>{row.name}</td>
            <td className={cell}>{capitalised(row.category)}</td>
            <td className={cell} style={{ textAlign: "right" }}>
              {row.quantity}
            </td>
            <td>
              <DropButton label={row.name} onDrop={() => onDrop(index)} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

// The engagement page's table: one row per e-mail kind.
import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { formatCount } from "../model/figures";
import { isHighBounce, kindText, rateText, type EngagementRow } from "../model/emails";
import { AdminCard } from "./AdminCard";

const HEAD = "px-3 py-2 text-xs font-medium";
const NUMBER = "px-3 py-2 text-right";

export function EngagementTable({ rows, loading }: { rows: EngagementRow[]; loading: boolean }) {
  return (
    <AdminCard className="flex flex-col gap-3">
      <h2 className="text-sm font-semibold" style={{ color: "var(--text-pri)" }}>
        By email kind
      </h2>
      {loading ? (
        <div className="flex flex-col gap-2">
          {[0, 1, 2].map((row) => (
            <Bar key={row} height={32} width="100%" />
          ))}
        </div>
      ) : rows.length === 0 ? (
        <p className="text-sm" style={{ color: "var(--text-sec)" }}>
          No emails sent in this date range yet.
        </p>
      ) : (
        <div className="overflow-x-auto">
          <table className="w-full text-sm" style={{ fontVariantNumeric: "tabular-nums" }}>
            <thead style={{ color: "var(--text-ter)" }}>
              <tr>
                <th className={`${HEAD} text-left`}>Kind</th>
                {["Sent", "Delivered", "Opens", "Open %", "Clicks", "CTR %", "Bounce %"].map((label) => (
                  <th key={label} className={`${HEAD} text-right`}>
                    {label}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {rows.map((row) => (
                <tr key={row.kind} className="border-t" style={{ borderColor: "var(--border-sub)" }}>
                  <td className="px-3 py-2 capitalize">{kindText(row.kind)}</td>
                  <td className={NUMBER}>{formatCount(row.sent)}</td>
                  <td className={NUMBER}>{formatCount(row.delivered)}</td>
                  <td className={NUMBER}>{formatCount(row.opened)}</td>
                  <td className={NUMBER}>{rateText(row.open_rate)}</td>
                  <td className={NUMBER}>{formatCount(row.clicked)}</td>
                  <td className={NUMBER}>{rateText(row.click_rate)}</td>
                  <td
                    className={NUMBER}
                    style={isHighBounce(row.bounce_rate) ? { color: "var(--text-destructive)", fontWeight: 600 } : undefined}
                  >
                    {rateText(row.bounce_rate)}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </AdminCard>
  );
}

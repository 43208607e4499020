// "Status mix": the sends split into confirmed, opened and not yet opened, as a ring.
import { Cell, Legend, Pie, PieChart, ResponsiveContainer, Tooltip } from "recharts";

import { chartMix, type OverviewTotals } from "../../model/confirmationOverview";

const SLICES = [
  { key: "confirmed", label: "Confirmed", colour: "hsl(160, 84%, 39%)" },
  { key: "opened", label: "Opened", colour: "hsl(217, 91%, 60%)" },
  { key: "notOpened", label: "Pending", colour: "hsl(220, 9%, 60%)" },
] as const;

export function StatusMixChart({ totals }: { totals: OverviewTotals }) {
  const mix = chartMix(totals);
  const data = SLICES.map((slice) => ({ name: slice.label, value: mix[slice.key], colour: slice.colour }));
  return (
    <section className="flex min-h-[240px] flex-col rounded-lg border border-border p-4" data-testid="dashboard-status-mix">
      <h2 className="text-sm font-semibold">Status mix</h2>
      {totals.sent === 0 ? (
        <p className="flex flex-1 items-center justify-center text-sm text-muted-foreground">Send a callsheet to populate</p>
      ) : (
        <div className="h-[200px] w-full">
          <ResponsiveContainer width="100%" height="100%">
            <PieChart>
              <Pie
                data={data}
                dataKey="value"
                nameKey="name"
                innerRadius={48}
                outerRadius={72}
                paddingAngle={2}
                stroke="none"
                isAnimationActive={false}
              >
                {data.map((slice) => (
                  <Cell key={slice.name} fill={slice.colour} />
                ))}
              </Pie>
              <Tooltip />
              <Legend verticalAlign="bottom" />
            </PieChart>
          </ResponsiveContainer>
        </div>
      )}
    </section>
  );
}

// The Overview's chart of new accounts per day, with the half-on-half change in its subtitle.
import { Bar } from "@/components/primitives/skeletons/Skeleton";
import { formatCount } from "../model/figures";
import { compareHalves, deltaText, type SignupPoint } from "../model/overview";
import { AdminCard } from "./AdminCard";
import { DailyAreaChart } from "./DailyAreaChart";

export function SignupsChartCard({ series, total, loading }: { series: SignupPoint[]; total: number; loading: boolean }) {
  const { delta } = compareHalves(series);
  return (
    <AdminCard className="flex flex-col gap-3">
      <div>
        <h2 className="text-sm font-semibold" style={{ color: "var(--text-pri)" }}>
          New signups
        </h2>
        <p className="text-xs" style={{ color: "var(--text-sec)" }}>
          {formatCount(total)} total · {deltaText(delta)} vs prior half
        </p>
      </div>
      {loading ? <Bar height={128} width="100%" /> : <DailyAreaChart points={series} dataKey="count" colour="var(--accent)" />}
    </AdminCard>
  );
}

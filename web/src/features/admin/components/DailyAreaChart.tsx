// A small area chart of one value per day: the console's sign-up, spend and call charts.
import { format, parseISO } from "date-fns";
import { useId } from "react";
import { Area, AreaChart, ResponsiveContainer, Tooltip, XAxis, YAxis } from "recharts";

export interface DailyAreaChartProps<K extends string> {
  points: ReadonlyArray<Record<K, number> & { date: string }>;
  dataKey: K;
  colour: string;
  height?: number;
  yAxisWidth?: number;
  allowDecimals?: boolean;
  formatValue?: (value: number) => string;
}

const dayOf = (date: string) => parseISO(date.length === 10 ? `${date}T00:00:00` : date);

export function DailyAreaChart<K extends string>({
  points,
  dataKey,
  colour,
  height = 128,
  yAxisWidth = 28,
  allowDecimals = false,
  formatValue = (value) => value.toLocaleString(),
}: DailyAreaChartProps<K>) {
  const gradient = useId().replace(/:/g, "");
  return (
    <div style={{ height }}>
      <ResponsiveContainer width="100%" height="100%">
        <AreaChart data={[...points]} margin={{ top: 4, right: 4, bottom: 0, left: 0 }}>
          <defs>
            <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
              <stop offset="0%" stopColor={colour} stopOpacity={0.3} />
              <stop offset="100%" stopColor={colour} stopOpacity={0} />
            </linearGradient>
          </defs>
          <XAxis
            dataKey="date"
            tickFormatter={(date: string) => format(dayOf(date), "MMM d")}
            tick={{ fontSize: 10 }}
            interval="preserveStartEnd"
            minTickGap={32}
            tickLine={false}
            axisLine={false}
          />
          <YAxis
            width={yAxisWidth}
            allowDecimals={allowDecimals}
            tick={{ fontSize: 10 }}
            tickFormatter={(value: number) => formatValue(value)}
            tickLine={false}
            axisLine={false}
          />
          <Tooltip
            labelFormatter={(date) => format(dayOf(String(date)), "MMM d, yyyy")}
            formatter={(value) => formatValue(Number(value))}
          />
          <Area type="monotone" dataKey={dataKey} stroke={colour} strokeWidth={2} fill={`url(#${gradient})`} />
        </AreaChart>
      </ResponsiveContainer>
    </div>
  );
}

// A thin bar of a 0..1 share, drawn at 70% opacity; an unknown share draws an empty track.
import { barFraction } from "../model/figures";

export function RatioBar({ value, colour, height = 4 }: { value: number | null; colour: string; height?: number }) {
  return (
    <div className="w-full overflow-hidden rounded-full" style={{ height, background: "var(--bg-hover)" }}>
      <div style={{ width: `${barFraction(value) * 100}%`, height: "100%", background: colour, opacity: 0.7 }} />
    </div>
  );
}

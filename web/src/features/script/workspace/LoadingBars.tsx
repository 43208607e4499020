// What stands in for the editor while the script loads: grey bars of a page's uneven lines.
const WIDTHS = [80, 60, 95, 45, 70, 85, 55];

export function LoadingBars() {
  return (
    <div role="status" aria-label="Loading script" className="mx-auto flex w-full max-w-[680px] flex-col gap-4 p-10">
      {WIDTHS.map((width, index) => (
        <div key={index} className="h-3 animate-pulse rounded bg-muted" style={{ width: `${width}%` }} />
      ))}
    </div>
  );
}

// What the route table shows while a page's module loads.
export function RouteFallbackSpinner() {
  return (
    <div className="flex h-dvh w-full items-center justify-center bg-[var(--bg-page)]" role="status" aria-label="Loading">
      <span className="size-7 animate-spin rounded-full border-2 border-primary border-t-transparent" />
    </div>
  );
}

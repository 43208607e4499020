// The spinner of the guest pages while a link is checked or an editor loads.
export function GuestSpinner({ label }: { label: string }) {
  return (
    <div
      role="status"
      aria-label={label}
      className="m-auto h-6 w-6 animate-spin rounded-full border-2 border-[var(--border)] border-t-[var(--accent)]"
    />
  );
}

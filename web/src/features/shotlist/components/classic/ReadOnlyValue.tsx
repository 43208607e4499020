// A classic table value as viewers see it: the text, or a dimmed em dash.
export function ReadOnlyValue({ value }: { value: string | null | undefined }) {
  if (!value) return <span className="text-sm text-muted-foreground/50">—</span>;
  return (
    <span className="block truncate text-sm" title={value}>
      {value}
    </span>
  );
}

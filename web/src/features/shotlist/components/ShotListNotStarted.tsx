// What a reader of the project meets before any editor has opened its shot list.
export function ShotListNotStarted() {
  return (
    <div data-testid="shotlist-page" className="flex h-full flex-col items-center justify-center gap-1 p-6 text-center">
      <p className="font-medium">No shot list yet</p>
      <p className="text-sm text-muted-foreground">This project’s shot list has not been started.</p>
    </div>
  );
}

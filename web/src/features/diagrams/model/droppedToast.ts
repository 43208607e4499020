// The notice after a change of kind that took parts of a fixture away: what it became and what went.
export interface DroppedToast {
  title: string;
  description: string;
}

export function droppedToast(label: string, dropped: readonly string[]): DroppedToast | null {
  if (dropped.length === 0) return null;
  return { title: `Changed to ${label}`, description: `Dropped: ${dropped.join(", ")}.` };
}

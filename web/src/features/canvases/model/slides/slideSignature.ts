// When a slide's tile picture is out of date. A slide's signature is made from its own record
// and its descendants' records (ids sorted); the store hands out the same objects until a
// record changes, so comparing the objects first spares most JSON work.

export interface SlideSignature {
  refs: readonly unknown[];
  value: string;
}

/** The new signature of a slide's records, or null when they are what `previous` saw. */
export function slideSignature(records: readonly unknown[], previous: SlideSignature | null | undefined): SlideSignature | null {
  if (previous && previous.refs.length === records.length && previous.refs.every((ref, index) => ref === records[index])) return null;
  const value = JSON.stringify(records);
  if (previous && previous.value === value) return null;
  return { refs: records, value };
}

/** The slides to render now: visible (all while visibility is unknown), not yet queued, and dirty. */
export function slidesOwedRasterization(
  slideIds: readonly string[],
  visible: ReadonlySet<string> | null,
  queued: ReadonlySet<string>,
  isDirty: (id: string) => boolean,
): string[] {
  return slideIds.filter((id) => (visible === null || visible.has(id)) && !queued.has(id) && isDirty(id));
}

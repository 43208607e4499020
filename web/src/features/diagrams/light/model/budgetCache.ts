// A keyed cache held to a number of entries and a total size, evicting its oldest entries first;
// an entry larger than the whole budget is handed back but not kept.
export class BudgetCache<V> {
  private readonly entries = new Map<string, { value: V; size: number }>();
  private total = 0;

  constructor(
    private readonly limit: number,
    private readonly budget: number,
  ) {}

  get size() {
    return this.entries.size;
  }

  get totalSize() {
    return this.total;
  }

  getOrCompute(key: string, compute: () => { value: V; size: number }): V {
    const hit = this.entries.get(key);
    if (hit) return hit.value;
    const entry = compute();
    if (entry.size > this.budget) return entry.value;
    this.entries.set(key, entry);
    this.total += entry.size;
    while (this.entries.size > this.limit || this.total > this.budget) {
      const [oldest, dropped] = this.entries.entries().next().value!;
      this.entries.delete(oldest);
      this.total -= dropped.size;
    }
    return entry.value;
  }
}

// Writes that wait for typing to pause: one waiting write per key (a block and its field), a
// newer one replacing it. flush() sends every waiting write at once, so leaving the page loses
// no text that was still waiting.
export class DelayedWrites {
  private readonly waiting = new Map<string, { timer: ReturnType<typeof setTimeout>; write: () => void }>();

  constructor(private readonly delayMs: number) {}

  schedule(key: string, write: () => void): void {
    const previous = this.waiting.get(key);
    if (previous) clearTimeout(previous.timer);
    const timer = setTimeout(() => {
      this.waiting.delete(key);
      write();
    }, this.delayMs);
    this.waiting.set(key, { timer, write });
  }

  flush(): void {
    const writes = [...this.waiting.values()];
    this.waiting.clear();
    for (const { timer, write } of writes) {
      clearTimeout(timer);
      write();
    }
  }

  get size(): number {
    return this.waiting.size;
  }
}

// Foliage textures kept within one memory budget together with the uploads still in flight; the
// oldest texture goes first.
export class TextureBudget<T> {
  private readonly entries = new Map<string, { texture: T; bytes: number }>();
  private cached = 0;
  private inFlight = 0;

  constructor(
    private readonly budget: number,
    private readonly release: (texture: T) => void,
  ) {}

  get cachedBytes() {
    return this.cached;
  }

  get(key: string): T | undefined {
    return this.entries.get(key)?.texture;
  }

  has(key: string) {
    return this.entries.has(key);
  }

  // Drops the oldest textures until `bytes` more would fit.
  makeRoom(bytes: number) {
    for (const [key] of this.entries) {
      if (this.cached + this.inFlight + bytes <= this.budget) return;
      this.drop(key);
    }
  }

  // Counts an upload's bytes until it is published or abandoned.
  hold(bytes: number): () => void {
    this.inFlight += bytes;
    let held = true;
    return () => {
      if (held) this.inFlight -= bytes;
      held = false;
    };
  }

  // Adds a texture, then drops older ones while over budget; the newest always stays.
  add(key: string, texture: T, bytes: number) {
    if (this.entries.has(key)) this.drop(key);
    this.entries.set(key, { texture, bytes });
    this.cached += bytes;
    for (const [old] of this.entries) {
      if (old === key || this.cached + this.inFlight <= this.budget) break;
      this.drop(old);
    }
  }

  clear() {
    for (const [key] of this.entries) this.drop(key);
  }

  private drop(key: string) {
    const entry = this.entries.get(key)!;
    this.entries.delete(key);
    this.cached -= entry.bytes;
    this.release(entry.texture);
  }
}

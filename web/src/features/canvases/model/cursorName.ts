// A collaborator's name cut to fit the name bubble: the longest prefix that fits followed by "…".
const CACHE_LIMIT = 200;
const cache = new Map<string, string>();

export function fitName(name: string, maxWidth: number, font: string, measure: (text: string) => number): string {
  const key = `${font}|${maxWidth}|${name}`;
  const cached = cache.get(key);
  if (cached !== undefined) return cached;
  let fitted = name;
  if (measure(name) > maxWidth) {
    let low = 0;
    let high = name.length;
    while (low < high) {
      const mid = Math.ceil((low + high) / 2);
      if (measure(`${name.slice(0, mid)}…`) <= maxWidth) low = mid;
      else high = mid - 1;
    }
    fitted = `${name.slice(0, low)}…`;
  }
  if (cache.size >= CACHE_LIMIT) cache.clear();
  cache.set(key, fitted);
  return fitted;
}

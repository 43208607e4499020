// A long screenplay made up from a fixed seed, for page-count tests and the benchmark. Every line is
// short enough never to wrap in any column, so its page layout follows from its lines alone.
const PLACES = ["KITCHEN", "HARBOUR", "ROOFTOP", "CAR PARK", "OFFICE", "STAIRWELL", "DINER", "FERRY"];
const TIMES = ["DAY", "NIGHT", "DUSK", "LATER", "CONTINUOUS"];
const NAMES = ["MAYA", "TOM", "OLD MAN", "DR. OKAFOR", "JUNE", "RUIZ"];
const WORDS = ["the", "light", "door", "slowly", "rain", "she", "waits", "counts", "ferry", "again", "quiet", "keys", "nobody", "runs"];

// A small seeded generator (mulberry32): the same text on every run.
function generator(seed: number) {
  let state = seed >>> 0;
  return (below: number) => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) % 4294967296) % below;
  };
}

function sentence(next: (below: number) => number): string {
  const words = Array.from({ length: 3 + next(3) }, () => WORDS[next(WORDS.length)] ?? "the");
  const text = words.join(" ");
  return `${text.charAt(0).toUpperCase()}${text.slice(1)}.`;
}

function lines(next: (below: number) => number, count: number): string {
  return Array.from({ length: count }, () => sentence(next)).join("\n");
}

export const SAMPLE_SCENES = 137;

export function sampleScreenplay(scenes: number = SAMPLE_SCENES, seed = 7): string {
  const next = generator(seed);
  const parts: string[] = [];
  for (let scene = 0; scene < scenes; scene += 1) {
    if (scene % 40 === 0) parts.push(`# Act ${scene / 40 + 1}`, `= The story so far, part ${scene / 40 + 1}.`);
    if (scene === 60) parts.push("===");
    parts.push(`INT. ${PLACES[next(PLACES.length)]} ${scene + 1} - ${TIMES[next(TIMES.length)]}`);
    // Every ninth scene opens on a long description that must break across pages.
    parts.push(lines(next, scene % 9 === 4 ? 30 + next(40) : 1 + next(6)));
    for (let exchange = 2 + next(5); exchange > 0; exchange -= 1) {
      const speech = [NAMES[next(NAMES.length)] ?? "MAYA"];
      if (next(4) === 0) speech.push("(quietly)");
      speech.push(lines(next, exchange === 1 && next(5) === 0 ? 20 + next(20) : 1 + next(5)));
      if (next(6) === 0) speech.push("(beat)", lines(next, 1 + next(3)));
      parts.push(speech.join("\n"));
      if (next(3) === 0) parts.push(lines(next, 1 + next(3)));
    }
    if (next(4) === 0) parts.push("CUT TO:");
  }
  return parts.join("\n\n");
}

// The slides the native host's welcome shows before sign-up. Recent iOS hosts get one more, about
// asking Siri, so the fifth slide's button moves on instead of finishing.
export type WelcomeSlide = { eyebrow?: string; headline: string; body: string; button: string };

const SLIDES: readonly WelcomeSlide[] = [
  {
    eyebrow: "Welcome",
    headline: "Reelmark is the creative space where filmmakers develop ideas into films, together.",
    body: "One quick look, then you are in.",
    button: "Continue",
  },
  {
    headline: "Bring every idea into one place",
    body: "Whiteboards for references and moodboards. Drag in images, embed links and video, pull colour palettes straight from a frame that inspires you. This is where a film starts.",
    button: "Continue",
  },
  {
    headline: "Build it with your team, live",
    body: "Your collaborators work on the same board with you, in real time. See who is here, watch changes land the moment they happen. No more which version is this.",
    button: "Continue",
  },
  {
    headline: "Then take it all the way to the shoot",
    body: "Script, shot list, schedule, callsheets, cast and crew, gear. One dataset behind all of it, so a change in one place is true everywhere.",
    button: "Continue",
  },
  {
    headline: "Built for the field",
    body: "On your phone, Reelmark keeps the shoot day close: today's callsheet with call times and contacts, always current, no resending a new version, the shot list so everyone can see what's next, and who's called and how to reach them, straight from the schedule. For the full toolkit, prep from the web or desktop app, everything stays in sync either way.",
    button: "Get started",
  },
];

const SIRI_SLIDE: WelcomeSlide = {
  headline: "Or just ask Siri",
  body: "Capture an idea in Reelmark. When do I shoot next in Reelmark. What is shot 1A in Reelmark. Works hands free, no need to open the app.",
  button: "Get started",
};

const FIRST_SIRI_IOS = 26;

export function welcomeSlides(os: { platform: string; major: number } | null): readonly WelcomeSlide[] {
  if (os?.platform.toLowerCase() !== "ios" || os.major < FIRST_SIRI_IOS) return SLIDES;
  const beforeLast = SLIDES.slice(0, -1);
  const last = SLIDES[SLIDES.length - 1] as WelcomeSlide;
  return [...beforeLast, { ...last, button: "Continue" }, SIRI_SLIDE];
}

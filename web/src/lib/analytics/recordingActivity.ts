// Session recordings run only while someone is using the page: the document is visible and the
// last trusted input is at most five minutes old. The tracker starts and stops the recording
// as that changes.

const IDLE_AFTER_MS = 300_000;
const TICK_MS = 15_000;
const ACTIVITY_EVENTS = ["pointerdown", "pointermove", "keydown", "wheel", "touchstart", "touchmove"];

export interface RecordingControl {
  start(): void;
  stop(): void;
}

export class RecordingActivityTracker {
  private active = false;
  private lastActivity = 0;
  private interval: ReturnType<typeof setInterval> | null = null;

  constructor(
    private readonly recording: RecordingControl,
    private readonly now: () => number = Date.now,
  ) {}

  get tracking(): boolean {
    return this.interval !== null;
  }

  private readonly onActivity = (event: Event): void => {
    if (!event.isTrusted) return;
    this.lastActivity = this.now();
    this.evaluate();
  };

  private readonly onVisibility = (): void => {
    if (document.visibilityState === "visible") this.lastActivity = this.now();
    this.evaluate();
  };

  evaluate(): void {
    const active = document.visibilityState === "visible" && this.now() - this.lastActivity <= IDLE_AFTER_MS;
    if (active === this.active) return;
    this.active = active;
    if (active) this.recording.start();
    else this.recording.stop();
  }

  start(): void {
    if (this.tracking) return;
    this.lastActivity = this.now();
    for (const name of ACTIVITY_EVENTS) {
      window.addEventListener(name, this.onActivity, { capture: true, passive: true });
    }
    document.addEventListener("visibilitychange", this.onVisibility);
    this.interval = setInterval(() => this.evaluate(), TICK_MS);
    this.evaluate();
  }

  stop(): void {
    if (!this.tracking) return;
    for (const name of ACTIVITY_EVENTS) {
      window.removeEventListener(name, this.onActivity, { capture: true });
    }
    document.removeEventListener("visibilitychange", this.onVisibility);
    if (this.interval !== null) clearInterval(this.interval);
    this.interval = null;
    this.active = false;
  }
}

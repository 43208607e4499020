// Runs one task at a time. Work asked for while a task runs is remembered as dirty and handed
// to the ended task's follow-up; one final task may wait its turn and goes before that.

export type Task = () => Promise<unknown>;

export function createSingleFlight() {
  let running: Promise<void> | null = null;
  let dirty = false;
  let queuedFinal: Task | null = null;
  const idleWaiters: Array<() => void> = [];

  function settle(followUp?: () => void) {
    running = null;
    if (queuedFinal) {
      const final = queuedFinal;
      queuedFinal = null;
      dirty = false;
      launch(final);
      return;
    }
    if (dirty) {
      dirty = false;
      followUp?.();
    }
    if (!running) idleWaiters.splice(0).forEach((resolve) => resolve());
  }

  function launch(task: Task, followUp?: () => void) {
    running = task().then(
      () => settle(followUp),
      () => settle(followUp),
    );
  }

  return {
    /** Starts the task unless one runs; then only marks the work dirty and reports false. */
    start(task: Task, followUp?: () => void): boolean {
      if (running) {
        dirty = true;
        return false;
      }
      launch(task, followUp);
      return true;
    },
    /** Queues the last task (replacing an earlier one), started at once when nothing runs. */
    queueFinal(task: Task): void {
      dirty = false;
      if (running) queuedFinal = task;
      else launch(task);
    },
    isDirty: () => dirty,
    isRunning: () => running !== null,
    whenIdle(): Promise<void> {
      return running ? new Promise((resolve) => idleWaiters.push(resolve)) : Promise.resolve();
    },
  };
}

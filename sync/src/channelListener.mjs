// One connection that listens to a channel of the database. A lost connection is replaced (after
// the client library's back-off); what was announced meanwhile is unknown, so `onListening` runs
// each time the channel is heard again, with `again` true after a replacement.
import { openDatabase } from './database.mjs';

export class ChannelListener {
  #database;
  #channel;
  #what;
  #onNotification;
  #onListening;
  #heard = 0;
  #listening = null;

  /**
   * `name` names the connection in the database's list of sessions; `what` says in log lines what
   * is listened for.
   */
  constructor({ config, name, channel, what, onNotification, onListening = async () => {} }) {
    this.#database = openDatabase(config, { name, max: 1 });
    this.#channel = channel;
    this.#what = what;
    this.#onNotification = onNotification;
    this.#onListening = onListening;
  }

  /** Resolves once the channel is heard and `onListening` has run; rejects when it cannot listen. */
  async start() {
    await this.#database.listen(
      this.#channel,
      (payload) => this.#onNotification(payload),
      () => {
        const again = this.#heard > 0;
        this.#heard += 1;
        this.#listening = Promise.resolve(this.#onListening(again)).catch((error) =>
          console.error(`sync: catching up on ${this.#what} failed: ${error.message}`),
        );
      },
      (error) => console.error(`sync: listening for ${this.#what} failed: ${error.message}`),
    );
    await this.#listening;
  }

  async stop() {
    await this.#listening;
    await this.#database.end();
  }
}

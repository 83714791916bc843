#include "platform/host/serial_port.h"

#include <QSerialPort>

#include "platform/host/ascii.h"

namespace host {
using text::Failure;
using text::Fault;

namespace {

QSerialPort::Parity qt_parity(Parity parity) {
  switch (parity) {
    case Parity::none:
      return QSerialPort::NoParity;
    case Parity::even:
      return QSerialPort::EvenParity;
    case Parity::odd:
      return QSerialPort::OddParity;
    case Parity::mark:
      return QSerialPort::MarkParity;
    case Parity::space:
      return QSerialPort::SpaceParity;
  }
  return QSerialPort::NoParity;
}

/// termios has no 1.5 stop bits; asked for two with 5 data bits, a UART sends one and a half.
QSerialPort::StopBits qt_stop_bits(StopBits stop_bits) {
  return stop_bits == StopBits::one ? QSerialPort::OneStop : QSerialPort::TwoStop;
}

std::string why(const QSerialPort& port, QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError:
      return "장치가 없습니다";
    case QSerialPort::PermissionError:
      return "권한이 없거나 다른 프로그램이 쓰고 있습니다";
    default:
      return port.errorString().toStdString();
  }
}

}  // namespace

SerialPort::SerialPort() : port_(std::make_unique<QSerialPort>()) {
  QObject::connect(port_.get(), &QSerialPort::readyRead, port_.get(), [this] {
    if (received_) received_();
  });
  QObject::connect(port_.get(), &QSerialPort::errorOccurred, port_.get(),
                   [this](QSerialPort::SerialPortError error) { report(error); });
}

// Closing may still signal; by then the handlers are being destroyed.
SerialPort::~SerialPort() { port_->disconnect(); }

void SerialPort::open(const Site& site, std::string_view name, const SerialSettings& settings) {
  close();
  name_ = ascii_upper(name);
  std::optional<std::filesystem::path> device = site.port(name_);
  if (!device) throw Failure(Fault::port, name_ + " 포트가 설정되어 있지 않습니다.");
  port_->setPortName(QString::fromStdString(device->string()));
  port_->setBaudRate(settings.speed);
  port_->setDataBits(static_cast<QSerialPort::DataBits>(settings.data_bits));
  port_->setParity(qt_parity(settings.parity));
  port_->setStopBits(qt_stop_bits(settings.stop_bits));
  port_->setFlowControl(QSerialPort::NoFlowControl);
  port_->clearError();
  if (!port_->open(QIODevice::ReadWrite))
    throw Failure(Fault::port, name_ + " 포트를 열 수 없습니다: " + why(*port_, port_->error()) + " (" +
                                   device->string() + ")");
}

void SerialPort::close() {
  if (port_->isOpen()) port_->close();
  port_->clearError();
}

bool SerialPort::is_open() const { return port_->isOpen(); }

void SerialPort::set_name(std::string_view name) { name_ = ascii_upper(name); }

void SerialPort::write(std::string_view bytes) {
  if (!port_->isOpen()) throw Failure(Fault::port, name_ + " 포트가 열려 있지 않습니다.");
  qint64 size = static_cast<qint64>(bytes.size());
  if (port_->write(bytes.data(), size) != size)
    throw Failure(Fault::port, name_ + " 포트에 쓸 수 없습니다: " + why(*port_, port_->error()));
  port_->flush();  // out now, not when the loop next runs: a handler may wait for the answer
}

std::string SerialPort::read() {
  QByteArray bytes = port_->readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::size_t SerialPort::waiting() const { return static_cast<std::size_t>(port_->bytesAvailable()); }

// Failures while opening are thrown by open(); only those of an open port are reported here.
// A tty that can no longer be read or written has hung up: Qt reports a pulled cable as any of
// the three, a vanished pseudo-terminal as a read error.
void SerialPort::report(int qt_error) {
  auto error = static_cast<QSerialPort::SerialPortError>(qt_error);
  if (error == QSerialPort::NoError || !port_->isOpen()) return;
  bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
              error == QSerialPort::WriteError;
  Failure failure(Fault::port, lost ? name_ + " 포트의 연결이 끊어졌습니다."
                                    : name_ + " 포트 오류: " + why(*port_, error));
  if (lost) close();
  if (failed_) failed_(failure);
}

}  // namespace host
